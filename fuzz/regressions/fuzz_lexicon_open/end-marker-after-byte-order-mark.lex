Quarzlindhain - Lexikondatei

A#1
﻿<Ende Zeilentabelle>
B#2
