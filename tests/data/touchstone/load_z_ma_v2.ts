! Z parameters in MA, MHz, version 2.0
[Version] 2.0
# MHz Z MA R 50
[Number of Ports] 1
[Number of Frequencies] 2
[Network Data]
100 35.3553390593 45
200 111.803398875 -26.5650511771
[End]
