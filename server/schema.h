#pragma once

namespace zephrane::server {

// A row that is written again is replaced, so `id` always gives the order of arrival.
inline constexpr const char* kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS recordings (
         id INTEGER PRIMARY KEY, userid TEXT NOT NULL, name TEXT NOT NULL,
         country TEXT NOT NULL, countrycode TEXT NOT NULL, picture TEXT NOT NULL, planeid INTEGER NOT NULL,
         missileshit INTEGER NOT NULL, totaldeaths INTEGER NOT NULL, seconds TEXT NOT NULL))",

    R"(CREATE TABLE IF NOT EXISTS scores (
         id INTEGER PRIMARY KEY, day INTEGER NOT NULL, userid TEXT NOT NULL, name TEXT NOT NULL,
         country TEXT NOT NULL, countrycode TEXT NOT NULL, planeid INTEGER NOT NULL, score INTEGER NOT NULL,
         UNIQUE (day, userid)))",

    R"(CREATE TABLE IF NOT EXISTS awards (
         id INTEGER PRIMARY KEY, tournamentid TEXT NOT NULL, type TEXT NOT NULL, rank INTEGER NOT NULL,
         userid TEXT NOT NULL, name TEXT NOT NULL, country TEXT NOT NULL, countrycode TEXT NOT NULL,
         planeid INTEGER NOT NULL, score INTEGER NOT NULL, winnings INTEGER NOT NULL,
         paid INTEGER NOT NULL DEFAULT 0, UNIQUE (userid, tournamentid)))",

    R"(CREATE TABLE IF NOT EXISTS devices (
         userid TEXT PRIMARY KEY, name TEXT NOT NULL, platform TEXT NOT NULL, appversion TEXT NOT NULL,
         token TEXT NOT NULL))",
};

}  // namespace zephrane::server
