! Y parameters in MA, Hz, version 2.0
[Version] 2.0
# Hz Y MA R 50
[Number of Ports] 1
[Number of Frequencies] 2
[Network Data]
100000000 0.0282842712475 -45
200000000 0.00894427191 26.5650511771
[End]
