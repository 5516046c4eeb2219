#include "shell/wx/PrintSetupUi.h"

// A single print data object for the whole program, made on first use.
wxPrintData& ChosenPrintData() {
    static wxPrintData chosen;
    return chosen;
}
