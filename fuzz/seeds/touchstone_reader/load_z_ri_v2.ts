! Z parameters in RI, Hz, version 2.0
[Version] 2.0
# Hz Z RI R 50
[Number of Ports] 1
[Number of Frequencies] 2
[Network Data]
100000000 25 25
200000000 100 -50
[End]
