Quarzlindhain - Lexikondatei

Taufe#x#y#z
taufe#X#Y#Z
Tau#fex#y#z
Taufe#x#y#z
