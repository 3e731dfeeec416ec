	PRINT  	 X
   
PRINT   
A B
AB
