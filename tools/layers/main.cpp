/*
 * Passes the arguments after the program's name to the check, whose result is the exit status.
 */
#include <iostream>

#include "layers/Commands.h"

int main(int argc, char** argv) {
    return velmor::layers::runCheck({argv + 1, argv + argc}, std::cerr);
}
