// The configuration program of the current generation.

#include "core/variant/Variant.h"
#include "ui/app/ProgramMain.h"

int main(int argc, char** argv) { return dorva::ui::runProgram(dorva::Variant::dorva2(), argc, argv); }
