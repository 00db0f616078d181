Falsche Daten
A#B#C#D
