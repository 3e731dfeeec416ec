milisec int24 lchr mchr txdm rxdm bcc sum
S=SUM(A,4)+BCC(A,4):T=MILISEC
