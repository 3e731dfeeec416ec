#pragma once

#include <QByteArrayView>

// The words of the module's vocabulary (core/basic) that the simulated module runs beyond the
// reserved words, PRINT, INPUT and its commands: the statements and functions of the radio, the
// pins, time and the module itself, each with the arguments it takes.
enum class ModuleWord {
    // statements
    Outp,
    Pwm,
    Txd,
    Ch,
    Sf,
    Bw,
    Sleep,
    Delay,
    // functions
    Inkey,
    Rxd,
    Rssi,
    Inp,
    Adc,
    Sn,
    Ver,
};

struct ModuleWordForm {
    const char* name;
    ModuleWord word;
    int arguments;
    // The first argument names an element of the array ("@(0)"): the index stands for it.
    bool arrayFirst = false;
};

// The form of a statement or of a function (written with its parentheses, "INP(4)") by its word
// in upper case; nullptr when the module has none of that name.
const ModuleWordForm* moduleStatement(QByteArrayView upperWord);
const ModuleWordForm* moduleFunction(QByteArrayView upperWord);
