#include "bench/Figure.h"
#include "tables/Text.h"

int main() {
    // The first access of a process reads, verifies and parses the whole data file.
    PrintFigure("tables_open_ms", SecondsOf([] { Table::Text::CountEntities(); }) * 1000, "ms");
}
