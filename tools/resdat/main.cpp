// resdat: the resource archive tool.
#include <iostream>
#include <string>
#include <vector>

#include "tools/resdat/Commands.h"

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    return RunResdat(args, std::cout, std::cerr);
}
