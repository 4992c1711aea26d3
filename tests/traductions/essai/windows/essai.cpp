// A planted tree: one text translated, one not, and the catalogue keeps a text gone from here.
std::string a() { return traduit("essai", "Fréquence"); }
std::string b() { return traduit("essai", "Amortissement"); }
