// design/network_two_port.h: the matching network itself as a two-port between the source end
// (port 1) and the load end (port 2), the load left out.
//
// Each component is a two-port of its own: an impedance in series or in shunt (in the real-parts
// mode the real parts' impedances, design/real_parts.h), an ideal transformer or a line; the network is their chain from slot 0, next to the source, to the slot
// next to the load. The elements are those of the sweep's steps, with the same constants and
// floors: element values raised to 1e-20, the capacitors' susceptance floored at 1e-6 S, the L-C
// pairs with their 0 Hz rule and kind 12's guarded parallel combination, the transformer's turns
// floored, and the lines' lengths, wavelengths, electrical-length cap, large-argument rules and
// the open stub's tanh floor. A shorted stub of exactly 90 degrees and an open stub too short to
// count are no element at all, as their steps change nothing.
//
// The sweep's step floors what it computes with the running impedance, which a two-port without
// its load cannot know: the running impedance raised to 1e-6 ohm at every step and its real part
// to 1e-20 after it, the sums of the shunt steps floored (1e-12 or 1e-6) and the parallel
// combinations with the load capped at 1e12 + j1e12 ohm. A shunt branch here is only kept from
// being a perfect short (its impedance no smaller than 1e-12 ohm). For a network and load that
// meet none of those floors, loading port 2 with the load gives the sweep's input reflection to
// rounding.
#pragma once
#include "design/component.h"
#include "design/design.h"
#include "design/transform.h"

namespace kestrand {

struct ScatteringMatrix {
  Impedance s11, s21, s12, s22;
};

// The network's scattering parameters at frequencyHz against the reference z0 on both ports, z0
// being the design's source impedance as the sweep floors it (FlooredReference). The design is
// read only: values below their floors act at their floors. A network of no components is a
// through connection (S21 = S12 = 1).
ScatteringMatrix NetworkScattering(const Design& design, double frequencyHz);

// The same for the network prepared once (PrepareNetwork) for many frequencies: slots
// 0..lastSlot (clamped to 0..9) against z0.
ScatteringMatrix NetworkScattering(const PreparedNetwork& network, int lastSlot, double z0,
                                   double frequencyHz);

// The reflection at port 1 of the two-port s (reference z0 on both ports) with load at port 2.
Impedance LoadedReflection(const ScatteringMatrix& s, double z0, Impedance load);

}  // namespace kestrand
