Quarzlindhain - Lexikondatei 
A#B#C#D
