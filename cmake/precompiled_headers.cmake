# Headers nearly every file includes, compiled once per set of compiler flags instead of once per
# file. A target reuses the headers of another only when both compile with the same flags (the
# rules' -ffp-contract=off, Qt's position-independent code), or the compiler would set them aside.
set(VK2_STANDARD_HEADERS <algorithm> <array> <cstdint> <filesystem> <optional> <span> <string> <string_view>
  <utility> <vector>)
set(VK2_TEST_HEADERS ${VK2_STANDARD_HEADERS} <gtest/gtest.h>)
set(VK2_QT_HEADERS <QApplication> <QImage> <QWidget>)

