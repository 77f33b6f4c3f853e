// A text file in the test's temporary folder, named after the running test and its contents.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

inline std::filesystem::path writeTempTextFile(const std::string& text) {
  const std::filesystem::path path =
      std::filesystem::path(::testing::TempDir()) /
      (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
       std::to_string(std::hash<std::string>{}(text)) + ".txt");
  std::ofstream(path) << text;
  return path;
}
