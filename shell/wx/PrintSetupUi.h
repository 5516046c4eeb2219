#pragma once
// The printer, paper and orientation chosen in Print Setup: the program's printer defaults,
// from which every print dialog, printout and preview of the views starts.
#include <wx/cmndata.h>

wxPrintData& ChosenPrintData();
