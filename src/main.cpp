#include <cstdio>

int main() {
    std::puts("Salon: the game is being built; nothing to run yet.");
    return 0;
}
