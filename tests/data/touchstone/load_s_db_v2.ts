! S parameters in DB, kHz, version 2.0
[Version] 2.0
# kHz S DB R 50
[Number of Ports] 1
[Number of Frequencies] 2
[Network Data]
100000 -6.98970004336 116.565051177
200000 -6.98970004336 -26.5650511771
[End]
