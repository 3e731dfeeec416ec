A=1 ' 初期設定 PRINT
PRINT "温度=";T
温度=1
ＰＲＩＮＴ　X
X=1😀
