/*
 * Passes the arguments after the program's name to `desktop::run`.
 */
#include "launch/desktop.hpp"

int main(int argumentCount, char** arguments) { return desktop::run({arguments + 1, arguments + argumentCount}); }
