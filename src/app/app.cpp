#include "app/app.h"

#include <cstdio>

namespace rv::app {
int main(int, char**) {
    std::puts("Renovara 3D");
    return 0;
}
}  // namespace rv::app
