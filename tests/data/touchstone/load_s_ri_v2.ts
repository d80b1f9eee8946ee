! S parameters in RI, MHz, version 2.0
[Version] 2.0
# MHz S RI R 50
[Number of Ports] 1
[Number of Frequencies] 2
[Network Data]
100 -0.2 0.4
200 0.4 -0.2
[End]
