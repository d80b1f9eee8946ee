[Version] 2.0
# GHz S RI
[Number of Ports] 1
[Number of Frequencies] 3
[Reference]
75
[Begin Information]
[End Information]
[Network Data]
1 0 0
2 1 0
3 0.5 -0.5
[End]
