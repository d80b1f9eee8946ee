#!/usr/bin/env python3
"""Checks Kestrand's two-port export (.s2p) of a design against ngspice.

Reads a settings file (.KD$), writes the same network as a ngspice netlist (lumped elements, lossless
lines as T elements, the transformer as an ideal E/F pair), runs an AC analysis with the network
driven from each port in turn, turns the port voltages into S-parameters against the source
impedance and compares them with the .s2p that `kestrand --export-touchstone` wrote for the design.

    compare.py DESIGN.KD$ NETWORK.s2p [--s1p INPUT.s1p] [--netlist OUT.cir] [--true-pi]

Kestrand computes with pi = 3.14159265 and c = 2.9979e8 m/s. By default the netlist's reactive
values are scaled by 3.14159265 / pi so that ngspice, which uses the true pi, computes the same
reactances; --true-pi writes the values as they are, which shows the effect of the program's pi
(about 1e-9). Prints the largest difference of any S-parameter and exits with 1 above 1e-9.
With --s1p, also loads the two-port with the design's fixed load and compares the input
reflection with the one-port export of the same design.
"""
import cmath
import math
import os
import subprocess
import sys
import tempfile

PROGRAM_PI = 3.14159265


def read_design(path):
    with open(path, encoding='ascii') as f:
        lines = f.read().split('\n')
    if lines[0].strip() != 'VERSION=200':
        sys.exit('%s: not a settings file of version 200' % path)
    last = int(lines[1])
    slots = []
    for i in range(10):
        v = lines[2 + i].split()
        slots.append({'kind': int(v[1]), 'R': float(v[7]), 'C': float(v[8]), 'L': float(v[9]),
                      'length': float(v[10]), 'zo': float(v[11]), 'f': float(v[12]),
                      'att': float(v[13]), 'np': float(v[14]), 'ns': float(v[15])})
    t = [float(x) for x in lines[12].split()]
    u = [int(x) for x in lines[13].split()]
    return {'last': last, 'slots': slots, 'z0': t[0], 'low': t[1], 'high': t[2], 'points': int(t[3]),
            'load': complex(t[6], t[5]), 'complex_load': u[5] != 0,
            'funit': u[0], 'cunit': u[1], 'lunit': u[2]}


def netlist(design, true_pi):
    scale = 1.0 if true_pi else PROGRAM_PI / math.pi
    farads = lambda v: v * 1e-6 / 10 ** (3 * design['cunit']) * scale
    henries = lambda v: v * 1e-3 / 10 ** (3 * design['lunit']) * scale
    hertz = lambda v: v * 10 ** (3 * design['funit'])
    out = ['* Kestrand network as a two-port', '.subckt net p1 p2']
    node, count = 'p1', 0

    def fresh():
        nonlocal count
        count += 1
        return 'n%d' % count

    for i, s in enumerate(design['slots'][:design['last'] + 1]):
        k = s['kind']
        name = 's%d' % i
        if k == 1 or k == 3 or k == 5 or k == 12:
            nxt = fresh()
            if k == 1: out.append('L%s %s %s %.17g' % (name, node, nxt, henries(s['L'])))
            if k == 3: out.append('C%s %s %s %.17g' % (name, node, nxt, farads(s['C'])))
            if k == 5: out.append('R%s %s %s %.17g' % (name, node, nxt, s['R']))
            if k == 12:
                out.append('L%s %s %s %.17g' % (name, node, nxt, henries(s['L'])))
                out.append('C%s %s %s %.17g' % (name, node, nxt, farads(s['C'])))
            node = nxt
        elif k == 2: out.append('L%s %s 0 %.17g' % (name, node, henries(s['L'])))
        elif k == 4: out.append('C%s %s 0 %.17g' % (name, node, farads(s['C'])))
        elif k == 6: out.append('R%s %s 0 %.17g' % (name, node, s['R']))
        elif k == 13:
            mid = fresh()
            out.append('L%s %s %s %.17g' % (name, node, mid, henries(s['L'])))
            out.append('C%s %s 0 %.17g' % (name, mid, farads(s['C'])))
        elif k in (7, 8, 9):
            if s['att'] != 0:
                sys.exit('slot %d: lossy lines have no ngspice counterpart here' % i)
            # Electrical length lineLength at the line's frequency: a delay of length / (360 f).
            delay = s['length'] / (360.0 * hertz(s['f'])) * scale
            if k == 7:
                nxt = fresh()
                out.append('T%s %s 0 %s 0 Z0=%.17g TD=%.17g' % (name, node, nxt, s['zo'], delay))
                node = nxt
            else:
                end = fresh()
                out.append('T%s %s 0 %s 0 Z0=%.17g TD=%.17g' % (name, node, end, s['zo'], delay))
                if k == 8:
                    out.append('V%s %s 0 0' % (name, end))
                else:  # the open end needs a path for the operating point; 1e15 ohm changes nothing
                    out.append('R%s %s 0 1e15' % (name, end))
        elif k == 10:
            n = s['np'] / s['ns']
            sense, nxt = fresh(), fresh()
            out.append('V%s %s %s 0' % (name, node, sense))
            out.append('E%s %s 0 %s 0 %.17g' % (name, sense, nxt, n))
            out.append('F%s 0 %s V%s %.17g' % (name, nxt, name, n))
            node = nxt
    out.append('Vthrough %s p2 0' % node)  # a short to the load port
    out.append('.ends')
    return out


def run_ngspice(design, true_pi, keep):
    z0 = design['z0']
    f0 = design['low'] * 10 ** (3 * design['funit'])
    f1 = design['high'] * 10 ** (3 * design['funit'])
    lines = netlist(design, true_pi)
    work = tempfile.mkdtemp(prefix='kestrand-ngspice-')
    data = 'ports.txt'  # written by ngspice in its working directory
    lines += ['V1 s1 0 AC 1', 'R1 s1 a1 %.17g' % z0, 'X1 a1 b1 net', 'RL1 b1 0 %.17g' % z0,
              'V2 s2 0 AC 1', 'R2 s2 b2 %.17g' % z0, 'X2 a2 b2 net', 'RL2 a2 0 %.17g' % z0,
              '.control', 'set wr_singlescale', 'set wr_vecnames', 'set numdgt=16',
              'ac lin %d %.17g %.17g' % (design['points'], f0, f1),
              'wrdata %s v(a1) v(b1) v(a2) v(b2)' % data, '.endc', '.end']
    cir = keep or os.path.join(work, 'net.cir')
    with open(cir, 'w') as f:
        f.write('\n'.join(l for l in lines if l) + '\n')
    # ngspice -b ends with 1 when the netlist holds no .print line, even after a good run.
    run = subprocess.run(['ngspice', '-b', os.path.abspath(cir)], capture_output=True, text=True, cwd=work)
    data = os.path.join(work, data)
    if not os.path.exists(data):
        sys.exit('ngspice wrote no results:\n' + run.stdout + run.stderr)
    rows = []
    with open(data) as f:
        next(f)
        for line in f:
            v = [float(x) for x in line.split()]
            a1, b1, a2, b2 = complex(v[1], v[2]), complex(v[3], v[4]), complex(v[5], v[6]), complex(v[7], v[8])
            # With an EMF of 1 behind z0 and z0 at the other port: S11 = 2 V1 - 1, S21 = 2 V2.
            rows.append((v[0], [2 * a1 - 1, 2 * b1, 2 * a2, 2 * b2 - 1]))
    return rows


def read_touchstone(path, pairs):
    rows = []
    with open(path) as f:
        for line in f:
            line = line.split('!')[0].strip()
            if not line or line.startswith('#'):
                continue
            v = [float(x) for x in line.split()]
            rows.append((v[0], [complex(v[1 + 2 * i], v[2 + 2 * i]) for i in range(pairs)]))
    return rows


def check_loaded(design, network, one_port_path):
    """The two-port loaded with the design's load against the one-port export."""
    if design['complex_load']:
        sys.exit('--s1p needs a design with the fixed load')
    z0, zl = design['z0'], design['load']
    gl = (zl - z0) / (zl + z0)
    worst = 0.0
    for (f, (s11, s21, s12, s22)), (f1, (g,)) in zip(network, read_touchstone(one_port_path, 1)):
        if f != f1:
            sys.exit('the .s1p and the .s2p have different frequencies')
        worst = max(worst, abs(s11 + s12 * s21 * gl / (1 - s22 * gl) - g))
    print('%s: the .s2p loaded with %g%+gj ohm against the .s1p: largest |difference| = %.3g' %
          (os.path.basename(one_port_path), zl.real, zl.imag, worst))
    return worst


def main():
    args = sys.argv[1:]
    true_pi = '--true-pi' in args
    keep = None
    if '--netlist' in args:
        keep = args[args.index('--netlist') + 1]
        args.remove('--netlist')
        args.remove(keep)
    one_port = None
    if '--s1p' in args:
        one_port = args[args.index('--s1p') + 1]
        args.remove('--s1p')
        args.remove(one_port)
    args = [a for a in args if a != '--true-pi']
    if len(args) != 2:
        sys.exit(__doc__)
    design = read_design(args[0])
    spice = run_ngspice(design, true_pi, keep)
    mine = read_touchstone(args[1], 4)
    if len(spice) != len(mine):
        sys.exit('ngspice gave %d points, the .s2p holds %d' % (len(spice), len(mine)))
    worst, where = 0.0, None
    for (fs, ss), (fm, sm) in zip(spice, mine):
        if abs(fs - fm) > 1e-6 * max(1.0, fm):
            sys.exit('frequencies differ: %.17g and %.17g' % (fs, fm))
        for name, a, b in zip(('S11', 'S21', 'S12', 'S22'), ss, sm):
            if abs(a - b) > worst:
                worst, where = abs(a - b), (fm, name)
    print('%s: %d points, largest |S(ngspice) - S(Kestrand)| = %.3g (%s at %.6g Hz)%s' %
          (os.path.basename(args[0]), len(mine), worst, where[1], where[0], ', true pi' if true_pi else ''))
    loaded = check_loaded(design, mine, one_port) if one_port else 0.0
    return 0 if (worst <= 1e-9 or true_pi) and loaded <= 1e-12 else 1


if __name__ == '__main__':
    sys.exit(main())
