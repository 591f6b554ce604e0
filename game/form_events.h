// The window's four events, which the window delivers to the game's handlers.
#pragma once

#include "numbers.h"

class FormEvents {
public:
    virtual void Form_Load() = 0;
    virtual void Form_Unload() = 0;  // never returns: it ends the program
    virtual void Command1_Click() = 0;
    virtual void Label1_Click(i16 Index) = 0;

protected:
    ~FormEvents() = default;
};
