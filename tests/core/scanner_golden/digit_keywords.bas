xtal32k i2cd bswap16 atan2
A=XTAL32K:I2CD(1,2):B=Bswap16(C):D=ATAN2(Y,X)
I2C I2CD1 bswap8 atan
