! Y parameters in RI, kHz, version 2.0
[Version] 2.0
# kHz Y RI R 50
[Number of Ports] 1
[Number of Frequencies] 2
[Network Data]
100000 0.02 -0.02
200000 0.008 0.004
[End]
