Quarzlindhain - Lexikondatei

  Ahn 	#  <br>Vorfahr<br>  #  Art #  E  
 	 #   #  # 
A#B#C#D#E#F
<<br>br>#<br<br>>#<BR>#x
