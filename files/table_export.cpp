// files/table_export.cpp: the text of the table export.
#include "files/table_export.h"

#include "design/c_format.h"
#include "design/point_figures.h"
#include "design/units.h"
#include "files/export_file.h"

namespace kestrand {

std::string TableExportText(const Design& design, const SweepResult& sweep) {
  const std::string unit(FrequencyUnitName(design.frequencyUnit));
  std::string text = CFormat(
      "  FREQ (%s)  |\t\tZ\t\t\t     |\t\tY\t\t    |\t\tS11\t\t      |\t\tGamma\t\t     |\t  VSWR\n",
      unit.c_str());
  text += std::string(120, '-');
  text += "\n\n";
  // The count the user asked for, but never past what the last sweep left in the table.
  for (int k = 0; k < design.pointCount && k < sweep.pointCount && k < kSweepTableSize; ++k) {
    const PointFigures f = FiguresOf(sweep, k, design.sourceImpedance, design.frequencyUnit);
    text += CFormat("%4.5lf\t(%4.5lf,%4.5lf)\t(%4.5lf,%4.5lf)\t(%4.5lf<%4.5lf)\t(%4.5lf<%4.5lf)\t%4.5lf\n",
                    f.frequency, f.z.real(), f.z.imag(), f.y.real(), f.y.imag(), f.s11Decibels,
                    f.angleDegrees, f.magnitude, f.angleDegrees, f.vswr);
  }
  return text;
}

FileResult WriteTableExport(std::string_view text, std::string_view path) {
  return WriteExportFile(text, path);
}

}  // namespace kestrand
