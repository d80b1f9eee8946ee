#!/usr/bin/env python3
"""Independent computation of the table export of resources/sample.KD$ (a shunt capacitor at the
source and a series inductor towards a 12.5 - j15 ohm load), written from the circuit equations and
the export's layout, without the program's code. Prints the expected export on standard output."""
import cmath
import math

PI = 3.14159265        # the program's own value of pi
Z0 = 50.0
LOAD = complex(12.5, -15.0)
C_FARADS = 37.76 * 1e-6 / 1e6   # 37.76 pF
L_HENRIES = 39.95 * 1e-3 / 1e6  # 39.95 nH
LOW, HIGH, POINTS = 140.0, 152.0, 7  # MHz


def input_impedance(f_hz):
    omega = f_hz * (2.0 * PI)
    z = LOAD + complex(0.0, omega * L_HENRIES)         # series inductor next to the load
    zc = complex(0.0, -1.0 / (omega * C_FARADS))        # shunt capacitor at the source
    return (z * zc) / (z + zc)


def main():
    out = ["  FREQ (MHz)  |\t\tZ\t\t\t     |\t\tY\t\t    |\t\tS11\t\t      |\t\tGamma\t\t     |\t  VSWR\n",
           "-" * 120 + "\n\n"]
    scale = 1e6
    f = scale * LOW
    step = scale * (HIGH - LOW) / (POINTS - 1)
    for _ in range(POINTS):
        z = input_impedance(f)
        g = (z - Z0) / (z + Z0)
        zz = complex(Z0 * (1 + g.real), Z0 * g.imag) / complex(1 - g.real, -g.imag)
        y = 1 / zz
        m = abs(g)
        angle = math.atan2(g.imag, g.real) * 180 / PI
        s11 = 20 * math.log10(max(m, 1e-30))
        vswr = (1 + m) / (1 - (0.9999999 if m == 1 else m))
        out.append("%4.5f\t(%4.5f,%4.5f)\t(%4.5f,%4.5f)\t(%4.5f<%4.5f)\t(%4.5f<%4.5f)\t%4.5f\n" % (
            f / scale, zz.real, zz.imag, y.real, y.imag, s11, angle, m, angle, vswr))
        f = f + step
    print("".join(out), end="")


if __name__ == "__main__":
    main()
