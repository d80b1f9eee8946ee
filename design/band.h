// design/band.h: the band a design must cover and the limit its match must keep there, and the
// worst point of a sweep inside that band held against the limit.
#pragma once
#include <algorithm>
#include <complex>
#include <optional>
#include <vector>

namespace kestrand {

// The edges of the band in hertz. A band is usable when both edges are finite and
// 0 <= lowHz < highHz; one read half from a file may hold a NaN edge.
struct TargetBand {
  double lowHz = 0.0;
  double highHz = 0.0;
  friend bool operator==(const TargetBand&, const TargetBand&) = default;
};

bool IsUsableBand(const TargetBand& band);

// The band between two edges given in either order (a drag may run either way); nothing when an
// edge is not finite or below 0, or both are the same.
std::optional<TargetBand> BandBetween(double edgeHz, double otherEdgeHz);

// What the limit is stated in.
enum class LimitKind { Vswr, ReturnLoss };

// The match the design must keep over the band: a VSWR of at most value, or a return loss of at
// least value dB. Usable when value is finite and at least 1 for a VSWR, at least 0 for a return
// loss.
struct MatchLimit {
  LimitKind kind = LimitKind::Vswr;
  double value = 0.0;
  friend bool operator==(const MatchLimit&, const MatchLimit&) = default;
};

bool IsUsableLimit(const MatchLimit& limit);

// The largest reflection magnitude that keeps a usable limit: (v - 1) / (v + 1) for a VSWR v,
// 10^(-rl / 20) for a return loss of rl dB.
double LimitMagnitude(const MatchLimit& limit);

// Whether a reflection magnitude keeps the limit, judged in the limit's own terms (VSWR or return
// loss, with the program's floors) so that the verdict agrees with the figure shown beside it. A
// NaN magnitude keeps no limit.
bool KeepsLimit(double magnitude, const MatchLimit& limit);

// The sweep as the band, the plot and the limits read it: the frequency and the input reflection
// coefficient of each point, in sweep order.
struct FrequencySeries {
  std::vector<double> frequencyHz;
  std::vector<std::complex<double>> gamma;
  int size() const { return static_cast<int>(std::min(frequencyHz.size(), gamma.size())); }
};

// The sweep's points inside the band (edges included) and the worst of them.
struct BandVerdict {
  int pointsInBand = 0;
  int worstPoint = -1;          // index into the series; -1 when no point lies in the band
  double worstMagnitude = 0.0;  // its |gamma|; a NaN one counts as the worst
  std::optional<bool> keepsLimit;  // with a usable limit and a point in the band
};

BandVerdict JudgeBand(const FrequencySeries& series, const TargetBand& band,
                      const std::optional<MatchLimit>& limit);

}  // namespace kestrand
