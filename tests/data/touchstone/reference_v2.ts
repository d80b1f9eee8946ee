! version 2 with [Reference] on the line after it, which overrides the option line's R
[version] 2.0
# MHz S RI R 50
[number of ports] 1
[Reference]
25
[Matrix Format] Full
[Number of Frequencies] 1
[Begin Information]
[Manufacturer] anything in here is skipped 1 2 3
[End Information]
[Network Data]
100 0.5 0
