@(I)=ADC(0)*2/3-$FF:A<>B,C;D#1.5
