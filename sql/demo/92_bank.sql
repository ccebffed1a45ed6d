-- A small stock of registration billing numbers for the admission cohort: five forms per
-- number of choices, made once.
update t_utility set f_tarifsatupilihan = 150000, f_tarifduapilihan = 200000, f_tariftigapilihan = 250000
 where f_tarifsatupilihan = 0;
select fn_export_data_bankmandiri(5)
 where not exists (select 1 from t_billingformulir);
