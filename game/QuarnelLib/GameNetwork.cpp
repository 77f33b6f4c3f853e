/*
 * Turns board and achievement keys into number text for a service, and implements the service that
 * stores scores in a JSON document. Both storing and listing begin with stored(), which reads the
 * file afresh, so only the unreadable flag carries over between calls. A submission rewrites the
 * whole document, while the dashboard only reads it. In GameNetwork the started flag gates the
 * dashboard alone; Achieve and HighScore test just the simulator flag.
 */
#include "QuarnelLib/GameNetwork.h"

#include <algorithm>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "QuarnelLib/KeptDocuments.h"
#include "engine/JsonText.h"

namespace game {

// Callers must tell three results apart: nullopt means do not write, a plain result may be
// extended, and one with damagedBytes carries an empty object whose original bytes need keeping
// first.
std::optional<LeaderboardsFile::StoredBoards> LeaderboardsFile::stored() {
  if (unreadable_) return std::nullopt;
  engine::DocumentRead found = files_.read(fileName);
  switch (found.outcome) {
    case engine::DocumentRead::Outcome::missing:
      return StoredBoards{};
    case engine::DocumentRead::Outcome::unreadable:
      sayLeftUnread(printer_, fileName, found.problem, "no score is saved");
      unreadable_ = true;
      return std::nullopt;
    case engine::DocumentRead::Outcome::read:
      break;
  }
  auto parsed = engine::parseJson(found.bytes);
  if (const auto* problem = std::get_if<engine::JsonProblem>(&parsed))
    return StoredBoards{.damagedBytes = std::move(found.bytes),
                        .damage = engine::describe(*problem)};
  auto& boards = std::get<nlohmann::json>(parsed);
  if (!boards.is_object())
    return StoredBoards{.damagedBytes = std::move(found.bytes),
                        .damage = "it holds no record of boards"};
  return StoredBoards{.boards = std::move(boards)};
}

void LeaderboardsFile::submitScore(std::string_view board, double score,
                                   std::string_view displayText) {
  std::optional<StoredBoards> found = stored();
  if (!found) return;
  if (found->damagedBytes) {
    printer_.console(std::string(fileName) + " cannot be used: " + found->damage + ".");
    // Without a kept copy the score is dropped, because the write below would replace the only
    // copy of the damaged bytes.
    if (!keepDamagedCopy(files_, printer_, fileName, *found->damagedBytes)) return;
  }
  // Indexing a new board creates a null entry, which the next line turns into an empty list; a
  // stored value that is not a list is replaced the same way.
  auto& scores = found->boards[std::string(board)];
  if (!scores.is_array()) scores = nlohmann::json::array();
  scores.push_back({{"score", score}, {"displayText", std::string(displayText)}});
  files_.writeDocument(fileName, found->boards.dump(2) + "\n");
}

void LeaderboardsFile::launchDashboard() {
  std::vector<std::string> lines{"Leaderboards"};
  // Unreadable and damaged files both end up as an empty object here, so they show the same line
  // as a missing file.
  const nlohmann::json boards = stored().value_or(StoredBoards{}).boards;
  for (const auto& [board, scores] : boards.items()) {
    if (!scores.is_array()) continue;
    std::vector<std::pair<double, std::string>> rows;
    for (const auto& entry : scores) {
      if (!entry.is_object() || !entry.value("score", nlohmann::json()).is_number()) continue;
      rows.emplace_back(entry["score"].get<double>(), entry.value("displayText", std::string()));
    }
    // Stability keeps equal scores in the order submitted: 50, 80, 50 becomes 80, then the first
    // 50, then the second.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    const auto title = titles_.find(board);
    lines.push_back(title != titles_.end() ? title->second : "Board " + board);
    for (const auto& [score, text] : rows)
      lines.push_back("  " + (text.empty() ? engine::formatNumber(score) : text));
  }
  // A size of 1 means only the heading was added; a board with an empty list still adds its title
  // and prevents this line.
  if (lines.size() == 1) lines.emplace_back("No scores yet.");
  dashboard_.show(lines);
}

GameNetwork::GameNetwork(GameNetworkService& service, const Printer& printer, bool simulator)
    : service_(service), printer_(printer), simulator_(simulator) {}

bool GameNetwork::enable(const std::optional<GameNetworkInfo>& info) {
  if (simulator_) return true;
  if (!info) {
    printer_.print(engine::Value("Please provide me with Open Feint info"));
    return false;
  }
  // Empty fields are only reported: init still runs and the result is still true.
  if (info->productKey.empty()) printer_.print(engine::Value("Missing Open Feint product key"));
  if (info->productSecret.empty())
    printer_.print(engine::Value("Missing Open Feint product secret"));
  if (info->displayName.empty()) printer_.print(engine::Value("Missing Open Feint display name"));
  if (info->appId.empty()) printer_.print(engine::Value("Missing Open Feint app ID"));
  service_.init(*info);
  started_ = true;
  return true;
}

std::optional<std::string> GameNetwork::resolve(
    const engine::TableKey& id, const std::map<std::string, double, std::less<>>& names,
    std::string_view invalidNumber, std::string_view unknownName) const {
  // The length test covers only numbers passed directly: 123456 formats to six characters and
  // passes, 12345 gives five and is refused.
  if (id.isNumber()) {
    std::string number = engine::formatNumber(id.number());
    if (number.size() == 6) return number;
    printer_.print(engine::Value(invalidNumber));
  } else if (auto found = names.find(id.text()); found != names.end()) {
    return engine::formatNumber(found->second);
  } else {
    printer_.print(engine::Value(unknownName));
  }
  return std::nullopt;
}

void GameNetwork::Achieve(const engine::TableKey& achievement) {
  if (simulator_) return;
  auto number = resolve(achievement, achievements, "Invalid achievement number",
                        "Cannot find that achievement");
  if (number) service_.unlockAchievement(*number);
}

bool GameNetwork::HighScore(const engine::TableKey& board, double score,
                            std::string_view displayText) {
  auto number =
      resolve(board, leaderboards, "Invalid leaderboard number", "Cannot find that leaderboard");
  // True means the board was resolved, not that the score was stored, since submitScore reports
  // nothing back.
  if (!number) return false;
  if (!simulator_) service_.submitScore(*number, score, displayText);
  return true;
}

bool GameNetwork::launchDashboard() {
  if (!started_) return false;
  service_.launchDashboard();
  return true;
}

}  // namespace game
