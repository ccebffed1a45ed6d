#pragma once
// The admission rows the admission suites start from, seeded one way for all of them. Each
// call adds its rows to what the case's set-up left (it empties the tables first).

namespace admissionseed {

// The admission year: t_utility holds that one row.
void year(int year = 2031);
// The branch campus: registration location "2" KAMPUS CABANG beside the schema's own.
void branchCampus();
// The engineering admission programmes (study group R) by id, the first `count` of
// 1 PM TEKNIK MESIN, 2 PL TEKNIK LISTRIK and 3 KG KONSTRUKSI GEDUNG.
void engineeringProgrammes(int count = 3);

} // namespace admissionseed
