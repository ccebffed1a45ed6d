-- The program's rights (tarvelo_program, sql/01_roles.sql): the rows of every table and
-- view of public and their sequences, given again at every load so that tables added
-- since are covered. Whatever the program's login held directly before (an older
-- installation granted it everything on the schema) is the installation's to take back
-- (scripts/lib/pgcluster.sh, pg_program_role).
grant select, insert, update, delete on all tables in schema public to tarvelo_program;
grant usage, select, update on all sequences in schema public to tarvelo_program;
