/*
 * Builds valid forms for the endpoints and runs the endpoints in-process on a scratch database,
 * under a clock that moves only when a test moves it. A test usually takes a form, spoils or
 * adjusts one field using With, sends it through Ask and reads the JSON reply by Column or the
 * stored rows by RowsIn. Changed options take effect only after Stop, at the next Ask.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "server/endpoints.h"
#include "tests/support/scratch_folder.h"

namespace zephrane::server {

using Json = nlohmann::json;

constexpr int kHour = 60 * 60;
constexpr int kDay = 24 * kHour;

// Works on its own copy and removes all entries of that name first, so the result holds exactly
// one, even if the form had none before.
inline Fields With(Fields fields, const std::string& name, const std::string& value) {
  fields.erase(name);
  fields.emplace(name, value);
  return fields;
}

// A player's id is their name after "id-".
inline Fields FormOf(const std::string& name, Fields fields) {
  fields.insert({{"userid", "id-" + name}, {"playername", name}, {"platform", "android"}, {"planeid", "3"}});
  return fields;
}

inline Fields ScoreForm(const std::string& name, int score) {
  return FormOf(name, {{"finalscore", std::to_string(score)}, {"appversion", "v1.0.2"}});
}

inline Fields SearchForm(const std::string& name) {
  return FormOf(name, {{"betamount", "100"}, {"noofopponents", "4"}});
}

// A match in which the score rises by `pace` every second.
inline Fields MatchForm(const std::string& name, int pace) {
  // The final score equals the last second's: a pace of 5 gives "1sec" = 5 up to "60sec" = 300,
  // and a finalscore of 300.
  Fields fields = FormOf(name, {{"opponentplayername", "Rival"},
                                {"profilepic", ""},
                                {"finalscore", std::to_string(60 * pace)},
                                {"gameid", "1,2,3,4"},
                                {"result", "won,won,lost,won"},
                                {"betamount", "100"},
                                {"missileshit", "7"},
                                {"totaldeaths", "2"}});
  for (int second = 1; second <= 60; ++second) {
    fields.emplace(std::to_string(second) + "sec", std::to_string(second * pace));
  }
  return fields;
}

template <typename T = std::string>
std::vector<T> Column(const Json& records, const char* key) {
  std::vector<T> values;
  for (const Json& record : records) values.push_back(record.at(key));
  return values;
}

// A folder of its own, a clock that the test sets, and the endpoints without a network.
class ServerTest : public testing::Test {
 protected:
  ServerTest() {
    options.database = folder.path / "server.db";
    options.now = [this] { return clock.load(); };
  }

  // Starts the endpoints, with the options of that moment, if they are not running.
  std::string Ask(std::string_view endpoint, const Fields& fields) {
    if (!endpoints) endpoints.emplace(options);
    return endpoints->Answer(endpoint, fields);
  }

  void Stop() { endpoints.reset(); }

  // The text is pasted into the SQL, so a WHERE clause may follow the table name. A count always
  // yields one row, hence the single Next.
  int RowsIn(const std::string& table) {
    Database database(options.database);
    Rows count = database.Query(("SELECT count(*) FROM " + table).c_str());
    count.Next();
    return count.Number(0);
  }

  ScratchFolder folder;
  // Noon UTC, so the day ends 12 hours later. It is atomic because server threads read it through
  // options.now.
  std::atomic<std::int64_t> clock = 20'000LL * kDay + 12 * kHour;
  GameServer::Options options;

 private:
  // Declared last and so destroyed first, while the clock and the folder it uses still exist.
  std::optional<Endpoints> endpoints;
};

}  // namespace zephrane::server
