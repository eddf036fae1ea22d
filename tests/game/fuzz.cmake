# libFuzzer target of the GameData CSV reader (see camp_fuzz_targets).
camp_fuzz_targets(game)
