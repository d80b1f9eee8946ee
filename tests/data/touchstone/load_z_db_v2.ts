! Z parameters in DB, GHz, version 2.0
[Version] 2.0
# GHz Z DB R 50
[Number of Ports] 1
[Number of Frequencies] 2
[Network Data]
0.1 30.9691001301 45
0.2 40.9691001301 -26.5650511771
[End]
