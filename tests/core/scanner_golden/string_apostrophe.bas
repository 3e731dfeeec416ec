PRINT "IT'S 5 O'CLOCK";A
PRINT "A""B" : PRINT ""
A$="'"+"GOTO" ' "quoted" in a comment
