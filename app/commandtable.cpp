// The command table: which window each handler of the main window opens and how.
#include "app/commands.h"

namespace {

// Builds, once, the list of every main-window command and looks entries up by handler name. Each
// entry comes from one of the helpers mdi, modal, modeless, codeTable or action, which all go
// through make. Command's chained builders, such as caption, comboItem or timer1Off, then refine
// the entry. The instance name of each entry is its window class without a leading capital T:
// "TfrmJurusan" gives "frmJurusan", "TAboutBox" gives "AboutBox", and the empty class of an action
// stays empty.
QString instanceOf(const QString &cls)
{
    // Only one character is dropped and the test is case-sensitive, so a class starting with a
    // lowercase "t", or with no T at all, keeps its full name.
    return cls.startsWith(QLatin1Char('T')) ? cls.mid(1) : cls;
}

// Only handler, class, instance, menu caption and kind are filled. Every other field keeps its
// Command default: callerCodeValue and editModeValue at -1 (no hand-over), codeMaxLength 0, no
// caption or selector presets, no change handler, and all four flags false.
Command make(OpenKind kind, const char *handler, const char *cls, const char *caption)
{
    Command c;
    // Handler and class are read as Latin-1, which leaves every identifier in the table unchanged;
    // the caption is read as UTF-8.
    c.handler = QString::fromLatin1(handler);
    c.windowClass = QString::fromLatin1(cls);
    c.instance = instanceOf(c.windowClass);
    // An empty caption is the helpers' default and is used by most entries after the "Bound to no
    // menu item" marker. When the window sets no title itself, createWindow then uses the
    // instance, e.g. "frmKodeSoal" for MN1_7Click.
    c.menuCaption = QString::fromUtf8(caption);
    c.kind = kind;
    // Returned by value; the builder calls in the table modify this copy before it is stored in
    // the list.
    return c;
}

// run opens MDI entries through openMDIChild under their instance name. Handlers naming the same
// class therefore share it: all eight TfrmDaftarUlang handlers use "frmDaftarUlang" and differ
// only in their selector presets.
Command mdi(const char *handler, const char *cls, const char *caption = "")
{
    // Mdi is also Command's default kind, so an entry made without a helper would open as MDI as
    // well.
    return make(OpenKind::Mdi, handler, cls, caption);
}

// Modal entries are created anew on each run, get their presets and are centred unless maximised.
// borderless() acts only on this kind, as MN1_11_9Click uses it together with maximised() and
// timer1Off().
Command modal(const char *handler, const char *cls, const char *caption = "")
{
    // Modal is also the shape makeStandInWindow gives a class that no entry names.
    return make(OpenKind::Modal, handler, cls, caption);
}

// run returns modeless windows, which are deleted when closed; maximised() makes run show them
// maximised, as for MN1_10_12Click.
Command modeless(const char *handler, const char *cls, const char *caption = "")
{
    return make(OpenKind::Modeless, handler, cls, caption);
}

// Every code table opens the one class TfrmTabelKopertis with an empty menu caption. Its object
// name therefore defaults to "frmTabelKopertis", and createWindow titles it " SETUP " plus the
// title, e.g. " SETUP AGAMA" for MN9_8_2Click. A codeLength() above zero, such as the 2 for
// k_jurusansmu, reaches the editor as CodeMaxLength. The code-table path in run applies no
// idle-lock hold, so timer1Off() would not act on these entries.
Command codeTable(const char *handler, const char *table, const char *title)
{
    Command c = make(OpenKind::CodeTable, handler, "TfrmTabelKopertis", "");
    c.codeTableName = QString::fromLatin1(table);
    // A trailing space in the title is kept: "KODE TEMPAT " becomes the window title " SETUP KODE
    // TEMPAT ".
    c.codeTableTitle = QString::fromUtf8(title);
    return c;
}

// Actions have an empty class, so isBuilt reports them built and notYetBuilt never lists them. run
// passes the ShellAction to onAction, does nothing else when onAction is empty, and returns
// nullptr. The table holds three actions: Help, Tile and Cascade.
Command action(const char *handler, ShellAction what, const char *caption)
{
    // The empty class also gives an empty instance, which the Action path of run never reads.
    Command c = make(OpenKind::Action, handler, "", caption);
    c.action = what;
    return c;
}

} // namespace

// The list is a function-local static. It is built on the first call, with thread-safe
// initialisation, and never changed afterwards, so the reference returned here and the entry
// pointers from findCommand stay valid until the program ends.
const QList<Command> &commandTable()
{
    // Entries bound to menu items come first, then the handlers with no item; notYetBuilt reports
    // in this order. Builders apply left to right: MN1_11_3Click selects 0 in cmbKelompokStudi,
    // then 1 in cmbJalurMasuk, then calls edtNomorChange. A caption() preset replaces the title
    // createWindow gave, as MN_1_4_1Click and MN1_4_1Click both set "Browse Data Calon Mahasiswa
    // Baru". MN7_1_1Click and MN7_1_2Click are refused unless LoginGroupId is 3. TfrmEditCamaru
    // gets CallerCode 0 from MN1_4_2Click and 1 from MN1_4_1Click.
    static const QList<Command> table = {
        mdi("MN_1_1_1Click", "TfrmExportJalurKerjasama", "Export Formulir Pendaftaran Program Kerjasama"),
        mdi("MN1_1_2Click", "TfrmExportFormulirVOVU", "Export Formulir Pendaftaran VOVU"),
        mdi("MN1_1_3Click", "TfrmExportFormulirJSP1", "Export Formulir Pendaftaran JSP"),
        mdi("MN_1_2_1Click", "TfrmImportBankMandiri_JSP", "JSP"),
        mdi("MN1_2_2Click", "TfrmImportBankMandiri_Rirar", "Rirar"),
        mdi("MN_1_3_1Click", "TfrmMahasiswaBaru", "Browse Mahasiswa Baru"),
        mdi("MN_1_4_1Click", "TfrmEditPenerimaanJSP", "Edit Penerimaan Maba JSP").caption("Browse Data Calon Mahasiswa Baru"),
        mdi("MN_1_4_2Click", "TfrmEditPenerimaanBidikMisi", "Edit Penerimaan Maba BidikMisi"),
        mdi("MN1_4_3Click", "TfrmEditPenerimaanKerjasama", "Edit Penerimaan Maba Kerjasama"),
        mdi("MN_1_5_1Click", "TfrmExportTagihanJSPMandiri", "Export Tagihan JSP => Point2Host Bank Mandiri"),
        mdi("ExportTagihanDOVPoint2HostBankMandiri1Click", "TfrmExportTagihanDOVMandiri", "Export Tagihan DOV => Point2Host Bank Mandiri"),
        mdi("MN1_5_3Click", "TfrmExportTagihanVOVUMandiri", "Export Tagihan VOVU => Point2Host Bank Mandiri"),
        mdi("MN1_5_4Click", "TfrmExportTagihanVOVUCadanganMandiri", "Export Tagihan  Cadangan VOVU => Point2Host Bank Mandiri"),
        mdi("MN1_5_5Click", "TfrmExportTagihanNKRIMandiri", "Export Tagihan NKRI => Point2Host Bank Mandiri"),
        mdi("MN1_5_6Click", "TfrmExportTagihanSLBMandiri", "Export Tagihan SLB => Point2Host Bank Mandiri"),
        mdi("MN1_5_7Click", "TfrmExportTagihanDOZMandiri", "Export Tagihan DOZ -> H2H Mandiri"),
        mdi("MN1_6_1Click", "TfrmImportHerRegistrasicamaru", "Import Pembayaran Her Registrasi Camaru"),
        mdi("MN1_6_2Click", "TfrmPemberianNIM", "Proses Pemberian NIM Per Program Studi"),
        mdi("MN1_6_3Click", "TfrmPostingDataCamaru", "Proses Posting Maba => Mahasiswa"),
        mdi("MN2_1_1Click", "TfrmMahasiswa", "Input / Edit  Biodata Mahasiswa"),
        mdi("MN2_1_2Click", "TfrmBrowseMahasiswa", "Browse Biodata Mahasiswa"),
        mdi("MN2_1_3Click", "TfrmKPSPP", "KPSPP"),
        mdi("MN2_2_1Click", "TfrmNilaiMahasiswa", "Browse Nilai Semester"),
        mdi("MN2_2_2Click", "TfrmNilaiMahasiswaTranskrip", "Browse Nilai Kumulatif"),
        mdi("MN2_3_1Click", "TfrmStatusVevuzova", "Input / Edit Status Vevuzova Mahasiswa"),
        mdi("MN2_3_2Click", "TfrmInputLulus", "Input Status Lulus Mahasiswa"),
        mdi("MN2_3_3Click", "TfrmBrowseStatusMhs", "Browse Status Vevuzova Mahasiswa"),
        mdi("MN2_4_1Click", "TfrmPAMahasiswa", "Input Pembimbing Vevuzova Mahasiswa"),
        mdi("MN2_4_2Click", "TfrmPAMahasiswaRead", "Browse Pembimbing Vevuzova Mahasiswa"),
        mdi("MN2_4_3Click", "TfrmPAMahasiswaCetak", "Cetak Pembimbing Vevuzova Mahasiswa"),
        mdi("MN2_5_1Click", "TfrmInputAlumni", "Input / Edit STLS Alumni"),
        mdi("MN2_5_2Click", "TfrmSTLSBrowse", "Browse STLS Alumni"),
        mdi("MN2_5_3Click", "TfrmSTLS", "Cetak STLS Alumni"),
        mdi("MN2_5_4Click", "TfrmCetakTranskripAlumni", "Cetak Transkrip Alumni"),
        mdi("MN2_5_5Click", "TfrmIjazah", "Cetak Ijazah Alumni"),
        mdi("MN2_5_6Click", "TfrmBukuIndukAlumni", "Cetak Buku Induk Alumni"),
        mdi("MN2_5_7Click", "TfrmTandaTerimaIjazah", "Cetak Tanda Terima Ijazah"),
        mdi("MN2_6_1Click", "TfrmBukuIndukBrowse", "Browse Buku Induk"),
        mdi("MN2_6_2Click", "TfrmBukuInduk", "Cetak Buku Induk"),
        modal("MN2_7Click", "TfrmPasswordMhs", "Cari Password Mahasiswa"),
        mdi("MN3_1_1Click", "TfrmKeuanganMhs", "Input Keuangan Mahasiswa"),
        mdi("MN3_1_2Click", "TfrmKeuanganMhsReadOnly", "Browse Keuangan Mahasiswa"),
        mdi("MN3_1_3Click", "TfrmKeuanganMhsCetak", "Cetak Tagihan Mahasiswa"),
        mdi("MN3_1_4Click", "TfrmKeuanganMhsCicilan", "Cetak Tagihan Cicilan Mahasiswa"),
        mdi("MN3_2_2Click", "TfrmRegistrasiMhsCicil", "Input Registrasi Mahasiswa Cicilan"),
        mdi("MN3_2_3Click", "TfrmCutiMhs", "Input Registrasi Mahasiswa Cuti"),
        mdi("MN3_2_4Click", "TfrmReduksiMhs", "Input Reduksi Mahasiswa"),
        mdi("MN3_2_5Click", "TfrmBrowseRegistrasi", "Browse Registrasi Mahasiswa Aktif"),
        mdi("MN3_2_6Click", "TfrmBrowseRegistrasiCuti", "Browse Registrasi Mahasiswa Cuti"),
        mdi("MN3_2_7Click", "TfrmBrowseRegistrasiTunda", "Browse Mahasiswa Belum Registrasi"),
        mdi("MN3_3Click", "TfrmDefaultTarifMhs", "Input Tagihan Mahasiswa Per Semester"),
        mdi("MN3_4_1Click", "TfrmBeasiswa", "Input / Edit  Donor Beasiswa"),
        mdi("MN3_4_2Click", "TfrmBeasiswaMhs", "Input / Edit Beasiswa"),
        mdi("MN3_4_3Click", "TfrmPenerimaBeasiswa", "Input / Edit Penerima Beasiswa"),
        mdi("MN3_4_4Click", "TfrmLaporanDonorBeasiswa", "Laporan Keuangan Donor Beasiswa"),
        mdi("MN3_4_5Click", "TfrmLaporanKeuanganBeasiswaMhs", "Laporan Keuangan Penerima Beasiswa Per Program Studi"),
        mdi("MN3_4_6Click", "TfrmRekapKeuanganBeasiswa", "Rekapitulasi Keuangan Penerima Beasiswa"),
        mdi("MN3_5_1Click", "TfrmLaporanKeuanganMhs_1", "Laporan Keuangan Mahasiswa Per Semester"),
        mdi("MN3_5_2Click", "TfrmLaporanKeuanganMhs_2", "Laporan Histori Keuangan Per Mahasiswa"),
        mdi("MN3_5_3Click", "TfrmLaporanKeuanganMhs_3", "Laporan Keuangan Pembayaran Mahasiswa Per Program Studi"),
        mdi("MN3_5_4Click", "TfrmLaporanKeuanganMhs_4", "Laporan Keuangan Cicilan Mahasiswa Per Semester"),
        mdi("MN3_5_5Click", "TfrmLaporanKeuanganMhs_6", "Laporan Pembayaran Mhs Per Jenis Tagihan"),
        mdi("MN3_5_6Click", "TfrmLaporanKeuanganGabungan", "Laporan Pembayaran Gabungan"),
        mdi("MN3_5_7Click", "TfrmLaporanKeuanganMhs_7", "Laporan Rekapitulasi Total Pembayaran Lunas"),
        mdi("MN3_5_8Click", "TfrmLaporanKeuanganMhs_Cicilan", "Laporan Rekapitulasi Total Pembayaran Cicilan"),
        mdi("MN3_5_9Click", "TfrmMonitoringCicilan", "Laporan Monitoring Cicilan Mahasiswa"),
        mdi("MN3_5_10Click", "TfrmLaporanRealtimeH2HMandiri", "Laporan Realtime Pembayaran Host2Host Mandiri"),
        mdi("MN3_6_1Click", "TfrmRekapitulasiKeuangan", "Rekapitulasi Penerimaan Dana Mahasiswa"),
        mdi("MN3_7_1Click", "TfrmTarifKeuanganMhs", "Tarif Keuangan Mahasiswa "),
        mdi("MN3_7_2Click", "TfrmJenisKeuangan", "Jenis Transaksi Keuangan Mhs"),
        mdi("MN4_1_1Click", "TfrmMatakuliah", "Edit Master Matakuliah"),
        mdi("MN4_1_2Click", "TfrmEditKelompokMK", "Edit Kelompok Matakuliah"),
        mdi("MN4_2_1Click", "TfrmMatakuliahCetak", "Cetak Master Matakuliah"),
        codeTable("MN4_3_1Click", "k_jenismatakuliah", "JENIS MATAKULIAH"),
        codeTable("MN4_3_2Click", "k_kelompokmatakuliah", "KELOMPOK MATAKULIAH"),
        codeTable("MN4_3_3Click", "k_kelompokmatakuliah_ikw", "KELOMPOK MATAKULIAH IKW"),
        codeTable("MN4_3_41Click", "k_jeniskurikulum", "JENIS KURIKULUM"),
        mdi("SalinMatakuliahAntarProgramStudi1Click", "TfrmSalinMatakuliah", "Salin Matakuliah Antar Program Studi"),
        mdi("MN5_1_1Click", "TfrmJadwal", "Input / Edit Jadwal Perkuliahan"),
        mdi("MN5_1_2Click", "TfrmJadwal_Browse", "Browse Jadwal Perkuliahan"),
        mdi("MN5_1_3Click", "TfrmJadwal_Cetak", "Cetak Jadwal Perkuliahan"),
        mdi("MN5_2_1Click", "TfrmKRSPaket", "Input / Edit KRS Paket"),
        mdi("MN5_3_1Click", "TfrmPindahKelas", "Pindah Kelas Mahasiswa"),
        mdi("MN5_3_2Click", "TfrmJadwal_DPMK", "Cetak Daftar Hadir Kelas"),
        mdi("MN5_4_1Click", "TfrmJadwal_Ujian", "Input / Edit  Jadwal UAS"),
        mdi("MN5_4_2Click", "TfrmJadwalUjian_Browse", "Browse Jadwal UAS"),
        mdi("MN5_4_3Click", "TfrmJadwalUjian_Cetak", "Cetak Jadwal Ujian UAS"),
        mdi("MN5_5_1Click", "TfrmAbsensiMhs", "Input / Edit Absensi Mengajar Dosen"),
        mdi("MN5_5_2Click", "TfrmAbsensiMhsBrowse", "Browse Absensi Mengajar Dosen"),
        mdi("MN5_5_3Click", "TfrmAbsensiMhsCetak", "Cetak Absensi Mengajar Dosen"),
        mdi("MN5_5_4Click", "TfrmAbsensiKelas", "Input  Absensi Mahasiswa"),
        mdi("MN5_5_5Click", "TfrmAbsensiKelasEdit", "Edit Absensi Mahasiswa"),
        mdi("MN5_5_6Click", "TfrmAbsensiKelasBrowse", "Browse Absensi Mahasiswa"),
        mdi("MN5_6_1Click", "TfrmKompensasi", "Browse Kompensasi Mahasiswa Mingguan"),
        mdi("MN5_6_2Click", "TfrmKompensasiCetak", "Cetak Kompensasi Mahasiswa Mingguan"),
        mdi("MN5_7_1Click", "TfrmSP1", "Browse Daftar Calon Penerima SP-1"),
        mdi("MN5_7_2Click", "TfrmSP1_Cetak", "Cetak SP-1"),
        mdi("MN5_7_3Click", "TfrmSP2", "Browse Daftar Calon Penerima SP-2"),
        mdi("MN5_7_4Click", "TfrmSP2_Cetak", "Cetak SP-2"),
        mdi("MN5_7_5Click", "TfrmSP3", "Browse Daftar Calon Penerima SP-3"),
        mdi("MN5_7_6Click", "TfrmSP3_Cetak", "Cetak SP-3"),
        mdi("MN5_8_1Click", "TfrmJamKuliah", "Ubah Jumlah Jam Kuliah Per Hari"),
        mdi("MN5_8_2Click", "TfrmRuangJurusan", "Pengelolaan Ruang Kuliah Jurusan"),
        mdi("MN5_8_3Click", "TfrmMingguan", "Ubah Kalender Mingguan Perkuliahan"),
        mdi("MN6_1_1Click", "TfrmBatasInputNilai", "Batas Input Nilai UTS / UAS"),
        mdi("MN6_1_2Click", "TfrmCetakNilaiTemplate", "Cetak Form Isian Nilai UTS/UAS Dosen "),
        mdi("MN6_1_3Click", "TfrmInputNilai", "Input Nilai UTS/UAS "),
        mdi("MN6_1_4Click", "TfrmCetakNilai", "Cetak Daftar Nilai UTS / UAS"),
        mdi("MN6_1_5Click", "TfrmRekapitulasiNilaiSemester", "Rekapitulasi Nilai Semester"),
        mdi("MN6_1_6Click", "TfrmInputNilaiSkill", "Input Nilai Softskill"),
        mdi("MN6_2_1Click", "TfrmEditTranskrip", "Edit Nilai Transkrip Mahasiswa"),
        mdi("MN6_2_4Click", "TfrmTranskripPindahan", "Input Penyetaraan Nilai Mhs Pindahan"),
        mdi("MN6_3_1Click", "TfrmEvaluasiSemester", "Evaluasi Kelulusan Semester"),
        mdi("MN6_3_2Click", "TfrmKelakuan", "Evaluasi Kelakuan Mahasiswa"),
        mdi("MN6_3_3Click", "TfrmCetakKHS", "Cetak  MarkSheet Semester"),
        mdi("MN6_3_4Click", "TfrmCetakRangking", "Cetak Rangking Mahasiswa"),
        mdi("MN7_1_1Click", "TfrmInputNilaiUTS", "Input Nilai UTS").lecturerOnly(),
        mdi("MN7_1_2Click", "TfrmInputNilaiUAS", "Input Nilai UAS").lecturerOnly(),
        mdi("MN8_1Click", "TfrmPegawai", "Input / Edit Pegawai"),
        modal("MN8_2_1Click", "TfrmGelarPegawai", "Setup Gelar Pegawai"),
        codeTable("MN8_2_2Click", "k_statusaktifdosen", "STATUS AKTIF DOSEN"),
        codeTable("MN8_2_3Click", "k_pendidikantertinggi", "PENDIDIKAN TINGGI"),
        codeTable("MN8_2_5Click", "k_ikatankerja", "IKATAN KERJA"),
        codeTable("MN8_2_6Click", "k_jabatanakademik", "JABATAN VEVUZOVA"),
        modal("MN9_1Click", "TfrmUbahPassword", "Ubah Password Anda"),
        modal("MN9_2_1Click", "TfrmBadanHukum", "Setup Badan Hukum"),
        codeTable("MN9_2_2Click", "k_jenjangstudi", "JENJANG STUDI"),
        codeTable("MN9_2_3Click", "t_kelompokstudi", "KELOMPOK STUDI"),
        modal("MN9_2_5Click", "TfrmFakultas", "Setup Fakultas"),
        mdi("MN9_2_6Click", "TfrmJurusan", "Setup Jurusan"),
        mdi("MN9_2_7Click", "TfrmProgdi", "Setup Program Studi"),
        modal("MN9_2_8Click", "TfrmGelarLulusan", "Setup Predikat Lulus"),
        modal("MN9_2_9Click", "TfrmKurikulum", "Setup Kurikulum"),
        modal("MN9_3_1Click", "TfrmVariablePMB", "Setup Variable PMB"),
        mdi("MN9_3_2Click", "TfrmProgdiWeb", "Setup Program Studi PMB Online"),
        mdi("MN9_3_3Click", "TfrmSetupKapasitasVOVU", "Daya Tampung Program Studi"),
        modal("MN9_3_4Click", "TfrmOMR", "Lokasi File Scanning OMR VOVU"),
        mdi("MN9_3_5Click", "TfrmKalenderKegiatan", "Setup Kalender Kegiatan VOVU"),
        mdi("MN9_3_6Click", "TfrmRuangUjianCamaru", "Setup Ruang Ujian Camaru"),
        mdi("MN9_3_7Click", "TfrmAlokasiRuangUjian", "Setup Alokasi Ruang Ujian"),
        mdi("MN9_3_8Click", "TfrmExportBankMandiri", "Export Data Formulir Camaru -> Bank Mandiri"),
        mdi("MN9_3_9Click", "TfrmSetupPilihanJurusanKerjasama", "Setup Data Pilihan Jurusan Kerjasama"),
        modal("MN9_4Click", "TfrmPeriodeAktifGlobal", "Periode Vevuzova Aktif"),
        codeTable("MN9_5_1Click", "k_jurusansmu", "JURUSAN SMU").codeLength(2),
        mdi("MN9_5_2Click", "TfrmTabelSMU", "Setup Daftar SMU"),
        codeTable("MN9_6_1Click", "k_propinsi", "PROPINSI"),
        mdi("MN9_6_2Click", "TfrmTabelKabupaten", "Setup Kabupaten / Kodya"),
        codeTable("MN9_6_3Click", "k_kodetempat", "KODE TEMPAT "),
        mdi("MN9_7_1Click", "TfrmOtoritas", "Group Otoritas User"),
        mdi("MN9_7_2Click", "TfrmSetupUser", "Setup User"),
        codeTable("MN9_8_1Click", "k_jeniskelamin", "JENIS KELAMIN"),
        codeTable("MN9_8_2Click", "k_agama", "AGAMA"),
        codeTable("MN9_8_3Click", "k_statusaktifmhs", "STATUS AKTIF MAHASISWA"),
        codeTable("MN9_8_4Click", "k_data", "PERIZINAN DISTRIBUSI DATA"),
        codeTable("MN9_8_5Click", "k_pekerjaanortu", "PEKERJAAN ORANGTUA"),
        codeTable("MN9_8_6Click", "k_penghasilan", "PENGHASILAN ORANGTUA"),
        codeTable("MN9_8_7Click", "k_pendidikanortu", "PENDIDIKAN ORANGTUA"),
        mdi("MN9_9Click", "TfrmRuang", "Pengelolaan Ruang Kuliah Terpusat"),
        mdi("MN9_10Click", "TfrmPengumuman", "Pengumuman Mahasiswa"),
        modal("HMN11_1Click", "TPasswordDlg", "Kunci Aplikasi"),
        action("HMN11_2Click", ShellAction::Help, "&Petunjuk Penggunaan"),
        modal("HMN11_3Click", "TAboutBox", "Tentang Program"),
        action("ile1Click", ShellAction::Tile, "Tile"),
        action("Cascade1Click", ShellAction::Cascade, "Cascade"),
        // Bound to no menu item.
        codeTable("MN10_2_4Click", "k_akreditasi", "AKREDITASI"),
        codeTable("MN4_3_6Click", "k_metodeperkuliahan", "METODE PERKULIAHAN"),
        codeTable("MN4_3_7Click", "k_metodeperkuliahansp", "METODE PERKULIAHAN SEMESTER PENDEK"),
        codeTable("MN4_3_4Click", "k_pelaksanaupdatekurikulum", "PELAKSANA UPDATE KURIKULUM"),
        codeTable("MN4_3_5Click", "k_periodeupdatekurikulum", "PERIODE UPDATE KURIKULUM"),
        modal("MN1_6Click", "TfrmMateriUjian"),
        mdi("MN1_10_2Click", "TfrmEntriNilaiCamaru").timer1Off(),
        mdi("MN1_8Click", "TfrmJawabanMateriVOVU"),
        modal("MN1_7Click", "TfrmKodeSoal"),
        mdi("MN1_10_1Click", "TfrmKonverterUjian"),
        mdi("MN1_10_3Click", "TfrmEvaluasiNilaiCamaru").timer1Off(),
        modal("MN1_1_1Click", "TfrmPenjualanFormulirRekayasa"),
        mdi("MN1_3_1Click", "TfrmPengembalianFormulir").comboItem("cmbKelompokStudi", 0).then("edtNomorChange"),
        mdi("MN1_3_2Click", "TfrmPengembalianFormulir").comboItem("cmbKelompokStudi", 1).then("edtNomorChange"),
        mdi("MN1_10_4Click", "TfrmRangkingCamaruProgdi"),
        mdi("MN1_10_6Click", "TfrmPenerimaanMhs"),
        modeless("MN1_10_5Click", "TfrmEvaluasi").timer1Off(),
        modeless("MN1_10_12Click", "TfrmInformasiRODAR").maximised(),
        mdi("MN1_10_13Click", "TfrmPenerimaanMhsAll"),
        mdi("MN1_10_7Click", "TfrmPenerimaanMhsCadangan"),
        mdi("MN1_10_14Click", "TfrmPenerimaanMhsTL"),
        mdi("MN1_2_1Click", "TfrmEditPenjualanFormulirBrowse"),
        mdi("MN1_13_1Click", "TfrmCetakRekapitulasiPenjualan"),
        mdi("MN1_11_1Click", "TfrmDaftarUlang").comboItem("cmbKelompokStudi", 0).comboItem("cmbJalurMasuk", 0).then("edtNomorChange"),
        mdi("MN1_11_2Click", "TfrmDaftarUlang").comboItem("cmbKelompokStudi", 1).comboItem("cmbJalurMasuk", 0).then("edtNomorChange"),
        mdi("MN1_11_3Click", "TfrmDaftarUlang").comboItem("cmbKelompokStudi", 0).comboItem("cmbJalurMasuk", 1).then("edtNomorChange"),
        mdi("MN1_11_4Click", "TfrmDaftarUlang").comboItem("cmbKelompokStudi", 1).comboItem("cmbJalurMasuk", 1).then("edtNomorChange"),
        modal("MN1_11_9Click", "TfrmPemantauDaftarUlang").timer1Off().borderless().maximised(),
        mdi("MN1_4_2Click", "TfrmEditCamaru").callerCode(0),
        mdi("MN1_10_8Click", "TfrmPenerimaanMhsBLK"),
        mdi("MN1_4_1Click", "TfrmEditCamaru").callerCode(1).caption("Browse Data Calon Mahasiswa Baru"),
        mdi("MN1_12_3Click", "TfrmPenerimaanMhsGugur"),
        mdi("MN1_12_1Click", "TfrmProsesPenerimaanMhsGugur"),
        mdi("MN1_12_2Click", "TfrmProsesPenerimaanMhsGugur1"),
        mdi("MN1_3_3Click", "TfrmPengembalianFormulirJSPRekayasa").comboItem("cmbKelompokStudi", 0).then("edtNomorChange"),
        mdi("MN1_3_4Click", "TfrmPengembalianFormulirJSPRekayasa").comboItem("cmbKelompokStudi", 1).then("edtNomorChange"),
        modal("MN1_14_2Click", "TfrmPostingCamaruRecord"),
        mdi("MN3_2_1Click", "TfrmRegistrasiMhs"),
        mdi("MN1_11_6Click", "TfrmDaftarUlang").comboItem("cmbKelompokStudi", 1).comboItem("cmbJalurMasuk", 2).then("edtNomorChange"),
        mdi("MN1_11_5Click", "TfrmDaftarUlang").comboItem("cmbKelompokStudi", 0).comboItem("cmbJalurMasuk", 2).then("edtNomorChange"),
        modal("MN1_1_4Click", "TfrmPenjualanFormulirRekayasaJSPTN"),
        mdi("MN1_5_1Click", "TfrmPemantauVOVU").timer1Off(),
        mdi("MN1_5_2Click", "TfrmPemantauUMPNJSP").timer1Off(),
        mdi("MN1_9_1Click", "TfrmInputNilaiNonTulis"),
        modal("MN1_4_4Click", "TfrmEditKerjasama"),
        mdi("MN1_10_11Click", "TfrmExportKerjasama"),
        mdi("MN1_10_9Click", "TfrmPenerimaanMhsCadanganNR"),
        mdi("MN1_10_10Click", "TfrmPenerimaanMhsCadanganNRCadangan"),
        mdi("MN1_12_4Click", "TfrmCetakHasilEvaluasi"),
        mdi("MN1_13_2Click", "TfrmScoreNilaiCamaru"),
        mdi("MN1_13_3Click", "TfrmDaftarSMUJSP"),
        mdi("MN1_4_5Click", "TfrmCamaruWeb"),
        mdi("MN1_2_3Click", "TfrmEditPenjualanFormulir1"),
        mdi("MN3_1_5Click", "TfrmBNIExport"),
        mdi("MN3_1_7Click", "TfrmBNIImport"),
        mdi("MN1_11_10Click", "TfrmBrowseDaftarUlang"),
        mdi("MN1_12_5Click", "TfrmCetakHasilEvaluasi1"),
        mdi("MN3_1_6Click", "TfrmExportSPC"),
        mdi("MN1_4_7Click", "TfrmImportBankMandiri"),
        mdi("MN1_4_9Click", "TfrmCetakDaftarHadirUjianTulis"),
        mdi("MN1_4_10Click", "TfrmCetakKartuUjianMeja"),
        modal("MN1_4_6Click", "TfrmMigrasiDataPendaftaran"),
        modal("MN1_4_8Click", "TfrmPembayaranManualCamaru"),
        mdi("MN1_10_15Click", "TfrmInputPostingTagihanCamaru"),
        mdi("MN1_11_7Click", "TfrmDaftarUlang").comboItem("cmbKelompokStudi", 0).comboItem("cmbJalurMasuk", 3).then("edtNomorChange"),
        mdi("MN1_11_8Click", "TfrmDaftarUlang").comboItem("cmbKelompokStudi", 1).comboItem("cmbJalurMasuk", 3).then("edtNomorChange"),
        mdi("MN1_10_16Click", "TfrmImportBankMandiriDaftarUlangi"),
        modal("MN1_10_17Click", "TfrmInputPembayaranDaftarUlangCamaru"),
        mdi("MN1_15Click", "TfrmManagementKeuanganCamaru"),
        mdi("MN3_1_8Click", "TfrmExportSPCMandiri"),
        mdi("MN3_1_9Click", "TfrmImportTransaksiMandiri"),
    };
    // makeStandInWindow takes the first entry of a class for its shape: for TfrmDaftarUlang that
    // is MN1_11_1Click, an MDI entry, and only its kind and class shape the placeholder.
    return table;
}

// A linear scan in table order with exact, case-sensitive comparison, so "MN_1_1_1Click" and
// "MN1_1_1Click" are distinct handlers opening different classes. The first match wins, so an
// entry hides any later one with the same handler.
const Command *findCommand(const QString &handler)
{
    // The loop binds by const reference, so the address returned is that of the element inside the
    // static list.
    for (const Command &c : commandTable())
        if (c.handler == handler)
            return &c;
    // For an unknown handler, run(const QString &) turns this null into a TarveloError.
    return nullptr;
}
