Quarzlindhain - Lexikondatei

Taufe#﻿#z
taufe#X#Y#Z
Ta8#fex#y#z
Taufe#x#y#z
