// The configuration program of the first generation.

#include "core/variant/Variant.h"
#include "ui/app/ProgramMain.h"

int main(int argc, char** argv) { return dorva::ui::runProgram(dorva::Variant::dorva1(), argc, argv); }
