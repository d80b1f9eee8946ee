! Y parameters in DB, MHz, version 2.0
[Version] 2.0
# MHz Y DB R 50
[Number of Ports] 1
[Number of Frequencies] 2
[Network Data]
100 -30.9691001301 -45
200 -40.9691001301 26.5650511771
[End]
