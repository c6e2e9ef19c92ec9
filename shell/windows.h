#pragma once

#include <memory>

#include "model/code_state.h"

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;
class TForm12;
class TForm8a;
class TForm9a;

// Every window of the program and the one CodeState they share. The windows are
// created once, in this order, and live until the program ends; each gets this
// registry and reaches the state and the other windows through it.
class Windows
{
public:
    Windows();
    ~Windows();
    Windows(const Windows &) = delete;
    Windows &operator=(const Windows &) = delete;

    CodeState state;

    std::unique_ptr<TForm1> form1; // main window
    std::unique_ptr<TForm2> form2; // author dialog
    std::unique_ptr<TForm3> form3; // code setup
    std::unique_ptr<TForm4> form4; // information symbols
    std::unique_ptr<TForm5> form5; // m picker
    std::unique_ptr<TForm6> form6; // t picker
    std::unique_ptr<TForm7> form7; // minimal-function table
    std::unique_ptr<TForm8> form8; // encoder, odd dmin
    std::unique_ptr<TForm9> form9; // decoder, odd dmin
    std::unique_ptr<TForm10> form10; // help
    std::unique_ptr<TForm11> form11; // error injection
    std::unique_ptr<TForm12> form12; // result
    std::unique_ptr<TForm8a> form8a; // encoder, even dmin
    std::unique_ptr<TForm9a> form9a; // decoder, even dmin
};
