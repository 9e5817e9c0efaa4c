-- Lets the first supervisor of a new company see the employees, post, and print every report.
CREATE OR REPLACE PROCEDURE PY_EnrolSupervisor(supervisor text) LANGUAGE sql AS $$
    INSERT INTO PY_SecurityLvlDtl (ID, LoginID)
    SELECT ID, rtrim(supervisor) FROM PY_SecurityLvl ORDER BY ID LIMIT 1
    ON CONFLICT DO NOTHING;

    INSERT INTO GLBATCHUSERS (BatchID, LoginID)
    SELECT BatchID, rtrim(supervisor) FROM GLBATCH WHERE BatchID = 'PAYROLL'
    ON CONFLICT DO NOTHING;

    INSERT INTO KVReportUser (ReportID, LoginID)
    SELECT ReportID, rtrim(supervisor) FROM KVReport
    ON CONFLICT DO NOTHING;
$$;
