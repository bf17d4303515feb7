#include <iostream>

#include "layers/IncludeCheck.h"

int main(int argc, char** argv) {
    return velmor::layers::runCheck({argv + 1, argv + argc}, std::cerr);
}
