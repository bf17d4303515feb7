#include <iostream>

#include "sprites/Commands.h"

int main(int argc, char** argv) {
    return velmor::sprites::runCommand({argv + 1, argv + argc}, std::cerr);
}
