! S parameters in MA, GHz, version 2.0
[Version] 2.0
# GHz S MA R 50
[Number of Ports] 1
[Number of Frequencies] 2
[Network Data]
0.1 0.4472135955 116.565051177
0.2 0.4472135955 -26.5650511771
[End]
