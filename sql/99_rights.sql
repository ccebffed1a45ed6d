-- The rights sql/01_roles.sql declares, given again at every load so that tables added
-- since are covered (peran.berikan). What an installation held beyond them the load took
-- back before it began (sql/boundary.sql), and it checks after its last file that no file
-- granted more.
call peran.berikan();

-- Every photo (a large object) belongs to tarvelo_program, also those an older installation's
-- logins or the administrator stored before the photos' triggers gave each new one to it
-- (fn_fotomilikprogram, sql/63_students.sql).
do $$
declare
  foto oid;
begin
  for foto in select oid from pg_catalog.pg_largeobject_metadata
               where lomowner <> 'tarvelo_program'::regrole loop
    execute pg_catalog.format('alter large object %s owner to tarvelo_program', foto);
  end loop;
end
$$;
